# Embeds the typeface and the icon font from their packages, and lists the icons for the compiler.

function(vanu_embed_fonts target)
    find_path(INTER_FOLDER Inter-Regular.otf PATHS /usr/share/fonts/opentype/inter REQUIRED)
    find_path(ICON_FONT_FOLDER MaterialIcons-Regular.ttf
        PATHS /usr/share/fonts/truetype/material-design-icons-iconfont REQUIRED)
    find_file(ICON_NAMES _variables.scss
        PATHS /usr/share/fonts-material-design-icons-iconfont/scss REQUIRED)

    set(faces Regular Italic Medium SemiBold Bold)
    list(TRANSFORM faces REPLACE ".+" "${INTER_FOLDER}/Inter-\\0.otf")
    qt_add_resources(${target} typeface PREFIX /fonts BASE ${INTER_FOLDER} FILES ${faces}
        OPTIONS --no-compress)
    qt_add_resources(${target} icon_font PREFIX /fonts BASE ${ICON_FONT_FOLDER}
        FILES ${ICON_FONT_FOLDER}/MaterialIcons-Regular.ttf OPTIONS --no-compress)

    # "arrow_back": e5c4 becomes ArrowBack = 0xe5c4.
    file(STRINGS ${ICON_NAMES} rows REGEX "^\t\"[a-z][a-z0-9_]*\": [0-9a-f]+")
    foreach(row IN LISTS rows)
        string(REGEX MATCH "\"(.+)\": ([0-9a-f]+)" row "${row}")
        set(code ${CMAKE_MATCH_2})
        string(REPLACE "_" ";" words ${CMAKE_MATCH_1})
        set(name "")
        foreach(word IN LISTS words)
            string(SUBSTRING ${word} 0 1 initial)
            string(SUBSTRING ${word} 1 -1 rest)
            string(TOUPPER ${initial} initial)
            string(APPEND name ${initial}${rest})
        endforeach()
        if(NOT seen_${name})
            set(seen_${name} TRUE)
            string(APPEND enumerators "${name} = 0x${code},\n")
        endif()
    endforeach()
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/ui/icon_names.inc CONTENT "${enumerators}")
    target_include_directories(${target} PUBLIC ${PROJECT_BINARY_DIR}/generated)
endfunction()
