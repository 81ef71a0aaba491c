#pragma once
// IN DEVELOPMENT: the page of functions still to come.
#include "mcdu/pages/CPlaceholderPage.h"

class CNotYetDonePage : public CPlaceholderPage
{
public:
    CNotYetDonePage();
};
