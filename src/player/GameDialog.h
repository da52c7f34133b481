#pragma once

#include <functional>
#include <string>

#include "layout/KVModalDialog.h"

class DQLayerJson;

/// The shape that the game's dialogs share: a layout centred in the window, in a modal frame that removes itself once
/// it has closed. Fill in the layout with player/LayoutHelpers.h.
///
///     auto* dialog = GameDialog::create("game/json/noGold.json");
///     scene->addChild(dialog, GameDialog::kZOrder);
///     dialog->setCaptions("noEnoughGold");
///     dialog->setOnCancel([dialog] { dialog->close(); });
///     dialog->popIn();
///
/// Bind buttons before showing: the layout takes no touch until then.
class GameDialog : public KVModalDialog {
public:
    using Callback = std::function<void()>;

    /// Above a screen and all that is on it.
    static constexpr int kZOrder = 1000;

    /// Hidden until `popIn` or `show`. Null when the layout cannot be loaded.
    static GameDialog* create(const std::string& layoutFile);

    /// Asks, over `parent`, whether to play a mini-game again for gold. Either button closes the dialog; ok then takes
    /// the gold, counts the bar down and runs `onPaid`. The buttons' sounds are the callbacks' to play. With too little
    /// gold, the not-enough-gold dialog opens instead and neither callback runs.
    static void askToPayForReplay(engine::Node* parent, int price, const Callback& onPaid, const Callback& onCancelled);

    DQLayerJson* getLayout() const { return layout_; }

    /// Shows the dialog with the sound of an opening dialog.
    void popIn(KVModalDialogAnimationType type = KVModalDialogAnimationType::Grow);

    // For the layouts that ask a question. Neither button closes the dialog by itself.

    /// Takes title, message and both buttons' texts from the messages "<group>:title", ":message", ":ok" and ":cancel".
    void setCaptions(const std::string& messageGroup);
    void setButtonTexts(const std::string& ok, const std::string& cancel);
    void setOnOk(const Callback& callback);
    void setOnCancel(const Callback& callback);

private:
    DQLayerJson* layout_ = nullptr;
};
