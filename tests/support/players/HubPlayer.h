#pragma once

#include <string>

#include "host/headless/Driver.h"

/// Stores that the player is past the first visit's host dialog and guide, and the age survey that follows. Call it
/// before the hub opens.
void becomeReturningPlayer();

/// Plays the hub by touches alone. Each step waits for what it needs, and fails the test when that does not come.
/// Games go by the start of their nodes' names: "spa", "hair", "nail", "makeup", "dressup", "diy" and "match".
///
///     HubPlayer hub(game);
///     hub.playFromCard("hair");  // ... and when the salon has led back:
///     hub.finishTask();
///     hub.keepPostcard();
///     hub.welcomeCustomer();
class HubPlayer {
public:
    explicit HubPlayer(Driver& game) : game_(game) {}

    /// A new player's first visit, up to the tap that asks for the make-up table.
    void playFirstVisit(int host = 1);
    void chooseHost(int host);
    /// Taps through a customer's talk, and waits until her card has come in.
    void welcomeCustomer();
    void followGuide();

    /// Sits out the hub's opening, answering the age survey and waiting for a level-up to pass.
    void settle();
    void openCard();
    void closeCard();
    /// Drags the shop until that node is in the clear part of the screen.
    void scrollTo(const std::string& name);

    /// Both pay for a replay when asked to, and return once the loading screen has started.
    void playFromCard(const std::string& game);
    void playFromShop(const std::string& game);

    /// From the card's finish button, whatever the stars, up to the postcard.
    void finishTask();
    void keepPostcard() { tapWhenReady("preserveButton"); }
    void discardPostcard() { tapWhenReady("openedButton"); }

    /// Waits until the node is visible and enabled, and a moment more for it to come to rest.
    void waitFor(const std::string& name);
    void tapWhenReady(const std::string& name);

private:
    bool shows(const std::string& name) const { return game_.find(name) != nullptr; }
    bool isReady(const std::string& name) const;
    void leave();

    Driver& game_;
};
