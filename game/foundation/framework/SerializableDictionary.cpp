/*
 * Raises the length-mismatch error for every dictionary type in one place, which keeps text
 * formatting out of the template header.
 */
#include "game/foundation/framework/SerializableDictionary.h"

#include "engine/text/Format.h"

namespace Vantorel::Api::Utilities::detail {

void ThrowCountMismatch(std::size_t keyCount, std::size_t valueCount) {
    throw std::runtime_error(
        engine::text::Format("Keys count ({0}) != Values count ({1})", keyCount, valueCount));
}

} // namespace Vantorel::Api::Utilities::detail
