#pragma once

#include <string>
#include <vector>

#include "Reply.h"
#include "host/headless/Driver.h"
#include "host/headless/Monkey.h"

/// Carries out the commands of velandra-drive, which README.md lists.
class Interpreter {
public:
    Interpreter(Driver& game, unsigned seed) : game_(game), monkey_(game, seed) {}

    /// Runs one line of input and fills in its answer. An empty line does nothing, successfully.
    void run(const std::string& line, Reply& reply);

private:
    /// What follows a command's name.
    struct Arguments {
        std::string text;
        std::vector<double> numbers;  ///< Empty unless the text is nothing but numbers.

        engine::Vec2 point(size_t index) const { return {numbers[index], numbers[index + 1]}; }
    };
    struct Command;
    static const Command kCommands[];

    void wait(const Arguments& arguments, Reply& reply);
    void down(const Arguments& arguments, Reply& reply);
    void move(const Arguments& arguments, Reply& reply);
    void up(const Arguments& arguments, Reply& reply);
    void tap(const Arguments& arguments, Reply& reply);
    void drag(const Arguments& arguments, Reply& reply);
    void back(const Arguments& arguments, Reply& reply);
    void type(const Arguments& arguments, Reply& reply);
    void background(const Arguments& arguments, Reply& reply);
    void foreground(const Arguments& arguments, Reply& reply);
    void goTo(const Arguments& arguments, Reply& reply);
    void nodes(const Arguments& arguments, Reply& reply);
    void get(const Arguments& arguments, Reply& reply);
    void events(const Arguments& arguments, Reply& reply);
    void shot(const Arguments& arguments, Reply& reply);
    void monkey(const Arguments& arguments, Reply& reply);

    Driver& game_;
    Monkey monkey_;
};
