/*
 * Turns the page addresses, given as build-time macros, into QStrings.
 */
#include "ProductInfo.h"

namespace ProductInfo {

QString HomePage()
{
    return QStringLiteral(TALLOWFIELD_HOME_PAGE);
}

QString SupportPage()
{
    return QStringLiteral(TALLOWFIELD_SUPPORT_PAGE);
}

QString CustomPage()
{
    return QStringLiteral(TALLOWFIELD_CUSTOM_PAGE);
}

}
