#pragma once

// Off Japanese devices, at most three times ever, at least 1, 2 and 3 days apart: a dialog asking the player
// to follow the game's social-media page. The first call only notes the time the count starts from.
void showSocialMediaPromotionWhenDue();
