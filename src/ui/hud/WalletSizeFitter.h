#pragma once

#include "engine/canvas/text/Text.h"

namespace sawline {

// Makes a wallet as wide as a number needs.
class WalletSizeFitter : public Component {
public:
    Ref<RectTransform> wallet;
    Ref<RectTransform> innerArea;
    Ref<RectTransform> addCurrencyArea; // optional
    Ref<RectTransform> currencyArea;
    Ref<RectTransform> currencyTextArea;
    Ref<Text> currencyText;
    float margin = 10;
    float spacing = 10;

    void Refresh(int64_t value);
};

} // namespace sawline
