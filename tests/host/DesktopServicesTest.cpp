/*
 * Checks which programs the desktop services start and with which arguments. The fixture puts
 * shell scripts on PATH under the openers' names; each writes its name and arguments to a file
 * under HOME, and takeStarted polls for that file, reads it and deletes it. Both scripts share
 * that one file, so a start must be taken before the next is caused.
 */
#include "host/desktop/DesktopServices.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "bridge/DQUtils.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// A desktop whose programs write down their arguments, one a line.
class Desktop : public EngineTest {
protected:
    Desktop() {
        for (const std::string program : {"xdg-open", "xdg-email"}) {
            // The name is printed without its folder, then one argument a line. Writing to `part`
            // and renaming keeps the polling test from reading half a list. mv needs its full path
            // because PATH holds nothing but the scratch folder.
            const std::string script = scratch.write("bin/" + program, R"(#!/bin/sh
                printf '%s\n' "${0##*/}" "$@" > "$HOME/part" && /bin/mv "$HOME/part" "$HOME/started")");
            chmod(script.c_str(), S_IRWXU);
        }
        setenv("PATH", scratch.path("bin").c_str(), 1);
        setenv("HOME", home.c_str(), 1);
        // With this unset, the settings are looked up in $HOME/.config, where a test below writes
        // them.
        unsetenv("XDG_CONFIG_HOME");
        PlatformLayer::install(&services);
    }

    /// Waits for a program to be started.
    std::string takeStarted() {
        const std::string file = scratch.path("started");
        // Waits at most about 20 seconds, 2000 tries of 10 ms; if no file appears the answer is
        // "nothing".
        for (int tries = 0; tries < 2000 && !Files::instance().exists(file); ++tries) usleep(10'000);
        const std::string lines = Files::instance().read(file, Files::kMostDesktopSettingBytes).value_or("nothing");
        Files::remove(file);
        services.pump();
        return lines;
    }

    const std::string home = scratch.path(".");
    DesktopServices services{nullptr};
};

TEST_F(Desktop, HandsTextsToItsProgramsAsTheyAre) {
    // A shell in between would run $(true) and split the command at & and ;.
    DQUtils::showForParentDialog("id", "https://example.com/?a=$(true)&b=';");
    EXPECT_EQ(takeStarted(), "xdg-open\nhttps://example.com/?a=$(true)&b=';\n");

    const std::string photo = scratch.write("my photo.jpg", "");
    DQUtils::sharePhoto(photo, "", "page");
    EXPECT_EQ(takeStarted(), "xdg-open\n" + photo + '\n');

    DQUtils::sendEMail("mum@example.com", "`look`", "at me", photo.c_str());
    EXPECT_EQ(takeStarted(),
              "xdg-email\n--utf8\n--subject\n`look`\n--body\nat me\n--attach\n" + photo + "\nmum@example.com\n");
}

TEST_F(Desktop, OpensNothingButWebLinksAndPictures) {
    DQUtils::openURL("--manual");
    DQUtils::openURL("file:///etc/passwd");
    DQUtils::sharePhoto("/etc/passwd", "", "");
    EXPECT_THAT(game.events().log, testing::SizeIs(3));

    // An address that looks like an option and an attachment that is no picture are both left out,
    // and empty texts add no flags, so --utf8 stands alone.
    DQUtils::sendEMail("--bcc", "", "", "/etc/passwd");
    EXPECT_EQ(takeStarted(), "xdg-email\n--utf8\n");
}

TEST_F(Desktop, AMissingProgramIsLogged) {
    Files::remove(scratch.path("bin/xdg-open"));
    DQUtils::openMarbleGrove();
    EXPECT_TRUE(logged("Could not start xdg-open"));
}

TEST_F(Desktop, KeepsAlbumsInsideThePicturesFolder) {
    EXPECT_EQ(services.answer(ActionCode::kAlbumFolder, "Brides"), home + "/Pictures/Brides");
    EXPECT_TRUE(Files::instance().isFolder(home + "/Pictures/Brides"));

    // Once this file exists its picture folder replaces the default, and "../", which would lead
    // out of it, gives way to a fixed album name.
    scratch.write(".config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
    EXPECT_EQ(services.answer(ActionCode::kAlbumFolder, "../"), home + "/Bilder/Velandra");
}

}  // namespace
