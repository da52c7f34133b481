#pragma once

#include <functional>
#include <string>

#include "framework/DQLayer.h"

class GameDialog;

/// The game's one yes/no question. It shows itself when it is made; the caller adds it to a node.
///
///     auto* dialog = ShowIsSureDialogLayer::ask(this, "gotoDIY:message", "gotoDIY:ok", "gotoDIY:cancel");
///     if (dialog) dialog->setOkButtonClickCallBack([dialog] { dialog->closeDialog(); });
///
/// The back key closes it without a sound or a callback. Once closed, the layer leaves its parent.
class ShowIsSureDialogLayer : public DQLayer {
public:
    using Callback = std::function<void()>;

    /// Null when its layout cannot be loaded.
    static ShowIsSureDialogLayer* showDialog();
    /// `showDialog`, added over everything in `parent`, with three texts of the message table.
    static ShowIsSureDialogLayer* ask(engine::Node* parent, const std::string& messageKey, const std::string& okKey,
                                      const std::string& cancelKey);

    bool init() override;

    void setShowLabelMessage(const std::string& message, const std::string& ok, const std::string& cancel);
    /// Ok leaves the dialog open: the callback closes it when it wants to.
    void setOkButtonClickCallBack(Callback callback) { onOk_ = std::move(callback); }
    /// Runs after cancel has closed the dialog.
    void setCancelButtonClickCallBack(Callback callback) { onCancel_ = std::move(callback); }

    void okButtonOnClick(engine::Node* sender, DQTouchEvent* event);
    void cancelButtonOnClick(engine::Node* sender, DQTouchEvent* event);
    void closeDialog();

private:
    engine::Ref<GameDialog> dialog_;
    Callback onOk_;
    Callback onCancel_;
};
