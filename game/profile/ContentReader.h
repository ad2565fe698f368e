#pragma once
// Reads content JSON into plain records the way the content is written: a field missing
// from the text keeps the record's initial value, names that match no field are ignored,
// enumerations are their integer values. A field of the wrong type makes the file malformed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace leverleap {

class ContentReader {
public:
    /// Loads the resource (e.g. "JSON/Achievement"); nullopt when it is missing or not
    /// JSON, with one error line in the log naming the file and what is wrong.
    static std::optional<nlohmann::json> Load(std::string_view resource);
    /// The same reading without the log: nullopt with error set to one line naming the file
    /// (missing, larger than kMaxBytes, not JSON, or not an object), for a caller that says
    /// what it does instead.
    static std::optional<nlohmann::json> Load(std::string_view resource, std::string& error);
    /// The largest content file that is read: seven times the largest shipped one, with
    /// room for every list at its bound written as the shipped files are. A start parses
    /// each file once, so that content of files at this size starts within 100 ms
    /// (bench_startup).
    static constexpr size_t kMaxBytes = 32 << 10;

    explicit ContentReader(std::string resource) : m_resource(std::move(resource)) {}
    /// True while every field read so far had the right type.
    bool ok() const { return m_problem.empty(); }
    /// Logs the first problem met as one error line naming the file.
    void ReportProblem() const;

    /// Reads object[name] into out when present; a present value of another type (or an
    /// integer outside 32 bits) is a problem and leaves out as it was. where names the
    /// object for the message ("lstAchievement[2]").
    void Read(const nlohmann::json& object, const char* name, const std::string& where,
              int32_t& out);
    void Read(const nlohmann::json& object, const char* name, const std::string& where, bool& out);
    void Read(const nlohmann::json& object, const char* name, const std::string& where,
              std::string& out);
    /// The array object[name], or nullptr when missing (a problem when not an array).
    const nlohmann::json* Array(const nlohmann::json& object, const char* name,
                                const std::string& where);
    /// False (a problem) unless value is an object.
    bool IsObject(const nlohmann::json& value, const std::string& where);
    /// How many entries of the array list are read: all, or the first `max` with one
    /// warning naming the list and the bound (content past it would slow every start).
    size_t Bounded(const nlohmann::json& list, const std::string& name, size_t max) const;

private:
    const nlohmann::json* Field(const nlohmann::json& object, const char* name);
    void Problem(const std::string& where, const char* name, std::string_view expected);
    /// The content's name, for messages ("JSON/Achievement"); set by the constructor.
    std::string m_resource;
    /// The first problem met, in words; empty while the content reads well. Set by Problem
    /// and IsObject.
    std::string m_problem;
};

}  // namespace leverleap
