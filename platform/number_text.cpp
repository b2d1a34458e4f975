/*
 * Writes whole numbers with a space where a minus sign would stand: 5 gives " 5", -5 gives "-5".
 */
#include "platform/number_text.h"

namespace moko {

std::string numberText(long long value)
{
    std::string digits = std::to_string(value);
    return value < 0 ? digits : " " + digits;
}

}  // namespace moko
