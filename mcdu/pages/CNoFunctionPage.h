#pragma once
// NO FUNCTION: the page of functions this version does not have.
#include "mcdu/pages/CPlaceholderPage.h"

class CNoFunctionPage : public CPlaceholderPage
{
public:
    CNoFunctionPage();
};
