#pragma once

#include "engine/scene/SceneObject.h"

namespace sawline {

class BlueprintRefundPopup;
class MultipleMergeResultPanel;
class SingleMergeResultPanel;
class UIPanel;

// Each takes the merge panel's place, ends with the refund popup, and leads back to the panel.
SingleMergeResultPanel& BuildSingleMergeResultPanel(SceneObject& parent, UIPanel& mergePanel,
                                                    BlueprintRefundPopup& refundPopup);
MultipleMergeResultPanel& BuildMultipleMergeResultPanel(SceneObject& parent, UIPanel& mergePanel,
                                                        BlueprintRefundPopup& refundPopup);

} // namespace sawline
