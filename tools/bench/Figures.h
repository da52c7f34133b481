#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

/// What a run of the benchmark found, in the order it was found.
class Figures {
public:
    void add(std::string name, double value) { figures_.emplace_back(std::move(name), value); }

    /// One JSON object on one line.
    void printJson() const;
    void printTable() const;

private:
    std::vector<std::pair<std::string, double>> figures_;
};

/// How many milliseconds `work` takes, until the device has finished what it was given.
double millisecondsToDraw(const std::function<void()>& work);

/// The sample that this share of the samples do not exceed: 0.5 is the median.
double percentile(std::vector<double> samples, double share);
