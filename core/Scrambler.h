#pragma once

#include <QByteArray>
#include <QtGlobal>

// The settings file and the stored user records are scrambled with one fixed byte:
// each byte of their UTF-8 text is combined with it by exclusive or.
namespace Scrambler {

constexpr quint8 ScrambleByte = 0xA7;

// Scrambling and unscrambling are the same operation.
QByteArray Apply(const QByteArray& bytes);

}
