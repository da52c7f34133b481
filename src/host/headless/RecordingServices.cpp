/*
 * Notes each call before deciding who handles it: a code with a set answer stops here, any other
 * goes on to LocalServices.
 */
#include "host/headless/RecordingServices.h"

#include "engine/io/Files.h"

using namespace engine;

void RecordingServices::perform(int code, const std::string& text) {
    calls_.emplace_back(code, text);
    // What counts is that an answer is set, not its text, so an empty one silences the code too.
    if (!answers_.contains(code)) LocalServices::perform(code, text);
}

std::string RecordingServices::answer(int code, const std::string& text) {
    calls_.emplace_back(code, text);
    return answers_.contains(code) ? answers_[code] : LocalServices::answer(code, text);
}

void RecordingServices::request(int code, int requestNumber, const std::string& text) {
    calls_.emplace_back(code, text);
    // Kept for silenced codes as well, whose requests LocalServices never sees.
    lastRequestNumber_ = requestNumber;
    if (!answers_.contains(code)) LocalServices::request(code, requestNumber, text);
}

std::vector<std::string> RecordingServices::textsSent(int code) const {
    std::vector<std::string> texts;
    for (const auto& [sentCode, text] : calls_) {
        if (sentCode == code) texts.push_back(text);
    }
    return texts;
}

int RecordingServices::showDialog(const Dialog& dialog) {
    // Returns at once with the chosen button, so no run waits for a player.
    dialogs_.push_back(dialog.text);
    return dialogButton_;
}

std::string RecordingServices::picturesFolder() const { return Files::instance().writablePath() + "albums/"; }
