/*
 * XORs each byte with ScrambleByte, so applying it twice gives back the input.
 */
#include "Scrambler.h"

namespace Scrambler {

QByteArray Apply(const QByteArray& bytes)
{
    QByteArray result = bytes;
    for (char& byte : result)
        byte = static_cast<char>(static_cast<quint8>(byte) ^ ScrambleByte);
    return result;
}

}
