#include "platform/time_uuid.h"

#include <uuid/uuid.h>

namespace vanu {

std::string makeTimeUuid()
{
    uuid_t id;
    uuid_generate_time(id);
    char text[UUID_STR_LEN];
    uuid_unparse_lower(id, text);
    return text;
}

} // namespace vanu
