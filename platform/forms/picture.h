#pragma once

#include "platform/gdi/gdi.h"

#include <memory>

namespace Forms {

/// A picture: a bitmap, an icon, a metafile or nothing. Copies share it.
class IPictureDisp {
public:
    IPictureDisp() = default;
    explicit IPictureDisp(std::shared_ptr<const SystemApi::GdiObject> object)
        : Object(std::move(object))
    {
    }

    /// Null for no picture.
    SystemApi::HGDIOBJ Handle() const { return Object.get(); }

    /// Always null: a picture's palette is resolved when it is loaded.
    SystemApi::HPALETTE hPal() const { return nullptr; }

private:
    std::shared_ptr<const SystemApi::GdiObject> Object;
};

} // namespace Forms
