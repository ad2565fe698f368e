#pragma once
// Times of single frames (or single calls), kept one by one so that a benchmark can report
// their median and 99th percentile, not only the mean Google Benchmark gives.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace leverleap::bench {

class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;

    /// Runs fn once and keeps how long it took.
    template <class Fn>
    double Time(Fn&& fn) {
        const double us = Measure(fn);
        m_us.push_back(us);
        return us;
    }
    /// How long fn took, in microseconds, not kept.
    template <class Fn>
    static double Measure(Fn&& fn) {
        auto start = Clock::now();
        fn();
        return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    }
    void Add(double us) { m_us.push_back(us); }

    size_t count() const { return m_us.size(); }
    const std::vector<double>& values() const { return m_us; }
    double total() const {
        double sum = 0;
        for (double us : m_us) sum += us;
        return sum;
    }
    /// The value below which a share q (0..1) of the times lie, nearest rank.
    double Quantile(double q) const {
        if (m_us.empty()) return 0;
        std::vector<double> sorted = m_us;
        std::sort(sorted.begin(), sorted.end());
        auto rank = static_cast<size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[std::min(rank, sorted.size() - 1)];
    }
    double median() const { return Quantile(0.5); }
    double p99() const { return Quantile(0.99); }
    double max() const { return m_us.empty() ? 0 : *std::max_element(m_us.begin(), m_us.end()); }

    /// median_us, p99_us and p99_per_median (prefixed) as the benchmark's counters.
    void Report(benchmark::State& state, const std::string& prefix = "") const {
        state.counters[prefix + "median_us"] = median();
        state.counters[prefix + "p99_us"] = p99();
        if (median() > 0) state.counters[prefix + "p99_per_median"] = p99() / median();
        if (std::getenv("LEVERLEAP_BENCH_QUANTILES"))
            for (double q : {0.01, 0.1, 0.25, 0.5, 0.75, 0.9, 0.95, 0.98, 0.99, 0.999})
                std::fprintf(stderr, "%s q%.3f %.3f us\n", prefix.c_str(), q, Quantile(q));
    }

private:
    std::vector<double> m_us;
};

}  // namespace leverleap::bench
