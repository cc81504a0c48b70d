# Shared by the other scripts: installs what is missing and builds. Source it, don't run it.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# step DESCRIPTION COMMAND... runs the command and stops the script, saying so, when it fails.
step() {
    local description=$1
    shift
    echo "==> $description"
    "$@" || {
        echo "FAILED: $description" >&2
        exit 1
    }
}

install_packages() {
    local package missing=() sudo=()
    command -v dpkg-query >/dev/null || {
        echo "FAILED: this needs Debian 12. See packages.txt for what to install elsewhere." >&2
        exit 1
    }
    for package in $(sed 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    step "Update the package index" "${sudo[@]}" apt-get update -qq
    step "Install ${missing[*]}" "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder=build
    shift
    [[ $preset == default ]] || folder=build/$preset
    [[ -f $folder/build.ninja ]] ||
        step "Configure ($preset)" cmake --preset "$preset" --log-level=WARNING
    step "Build ($preset)" cmake --build --preset "$preset" ${1:+--target "$@"}
}
