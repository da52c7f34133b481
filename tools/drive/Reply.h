#pragma once

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <string>
#include <vector>

/// The answer to one command: a JSON object on one line, which is valid whatever is put into it.
class Reply {
public:
    Reply();

    /// Starts a member; one value follows.
    Reply& key(const char* name);

    void null() { writer_.Null(); }
    void flag(bool value) { writer_.Bool(value); }
    void integer(long long value) { writer_.Int64(value); }
    void real(double value);
    void text(const std::string& value);
    void texts(const std::vector<std::string>& values);

    /// An array or an object, whose contents `fill` writes.
    void array(const auto& fill) {
        writer_.StartArray();
        fill();
        writer_.EndArray();
    }
    void object(const auto& fill) {
        writer_.StartObject();
        fill();
        writer_.EndObject();
    }

    /// Marks the command as failed.
    void fail(std::string reason) { error_ = std::move(reason); }
    bool hasFailed() const { return !error_.empty(); }

    /// Adds "ok" and, after a failure, "error", and answers the line.
    std::string finish();

private:
    rapidjson::StringBuffer buffer_;
    rapidjson::Writer<rapidjson::StringBuffer> writer_{buffer_};
    std::string error_;
};
