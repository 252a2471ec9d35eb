#include "ProductInfo.h"

namespace ProductInfo {

QString SupportPage()
{
    return QStringLiteral(TALLOWFIELD_SUPPORT_PAGE);
}

}
