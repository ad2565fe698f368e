#pragma once
// A sample for tools/check-field-docs.py --self-test: every field it must report ends in
// "// reported"; every other line is one it must leave alone. Not compiled.

#include <functional>

namespace sample {

enum class Kind { a, b };

/// Not a field: a comment on a type.
struct Plain {
    /// Documented.
    int documented = 0;
    int bare = 0;        // reported
    float x = 0, y = 0;  // reported
    // A plain comment is not a /// line.
    int underPlainComment = 0;  // reported
    int trailing = 0;           ///< a trailing comment is not the form in use  // reported
};

class Component : public Base {
public:
    static inline Ref<Component> instance;
    static inline std::function<void()> hook;
    static constexpr float kConstant = 1;
    using Alias = int;
    friend class Other;

    Component() : a(1), b{2} {}
    explicit Component(int value);
    void Method() const { int local = 0; }
    bool operator<(const Component& other) const;
    template <typename T>
    T Get() const {
        return T{};
    }
    void Declared() override;
    Component& operator=(const Component&) = default;
    bool operator==(const Component& other) const { return a == other.a; }
    int afterAnOperatorBody = 0;  // reported
    Component& operator=(Component&& other) {
        a = other.a;
        return *this;
    }
    int afterAnAssignmentBody = 0;  // reported

    std::function<void(int)> callback;                              // reported
    std::function<void()> lambda = [this]() { int inLambda = 0; };  // reported
    Vec2 braced{0, 1};                                              // reported
    int array[3];                                                   // reported
    void (*pointer)(int);                                           // reported
    /// Documented, over two
    /// lines.
    std::map<int, std::vector<int>> nested;

    struct Inner {
        int innerField = 0;  // reported
        /// Documented.
        Kind kind = Kind::a;
    };
    // A field of an unnamed struct: its /// line goes above `struct {`.
    struct {  // reported
        /// Documented.
        int anonymousField;
    } anonymous;

private:
    int m_private = 0;  // reported
    /// Documented.
    bool m_documented = false;
};

/// Namespace-level things are not fields.
inline constexpr int kLimit = 3;
int FreeFunction(int argument);

}  // namespace sample
