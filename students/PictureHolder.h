#pragma once

#include <QByteArray>
#include <optional>

// The caller's picture variable that the picture commands read and fill, carried in their
// argument as a std::shared_ptr<PictureHolder>: the photo's file bytes, or nothing.
struct PictureHolder {
    std::optional<QByteArray> picture;
};
