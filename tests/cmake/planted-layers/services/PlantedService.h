// Wrong: the services sit below the ads.
#include "ads/AdsManager.h"
