#include "platform/system/text.h"

#include <QUuid>
#include <QtEndian>

namespace SystemApi {

bool CLSIDFromString(const char16_t* text, GUID* guid)
{
    // QUuid is lenient about braces and about what follows them; writing it back is not.
    const QStringView given(text);
    const QUuid uuid = QUuid::fromString(given);
    if (given.compare(uuid.toString(QUuid::WithBraces), Qt::CaseInsensitive) != 0) {
        return false;
    }
    qFromBigEndian<std::uint32_t>(uuid.toRfc4122().constData(), std::ssize(*guid), guid->data());
    return true;
}

int lstrlenW(const char16_t* text)
{
    return text ? static_cast<int>(std::char_traits<char16_t>::length(text)) : 0;
}

} // namespace SystemApi
