#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

// printf formats that come from outside the code (catalogue texts, texts a plug-in replaced).
// Conversions() reduces a format to its conversions ("%s%d"), as the catalogue build checks them;
// Format() prints only when the format's conversions take exactly the arguments given, and
// otherwise returns the format as it stands, so a wrong text can never read a missing argument.
class PrintfFormat {
public:
    enum class Kind { Int32, Int64, Double, LongDouble, Text, Pointer };

    // The conversions of a format: for each one "%", its length modifier and its letter ('i' is
    // written 'd'; a '*' width or precision is written "%*" before its conversion); "%%" is left
    // out. False when the format holds an incomplete or unknown conversion, or "%n".
    static bool Conversions(std::string_view format, std::string& out);

    // True when the conversions of the format take exactly these argument kinds.
    static bool Matches(std::string_view format, const Kind* kinds, size_t count);

    template <typename... Args>
    static std::string Format(const char* format, const Args&... args) {
        if (!format) return std::string();
        const Kind kinds[] = {KindOf<Args>()..., Kind::Int32};
        if (!Matches(format, kinds, sizeof...(Args))) return format;
        return Print(format, Pass(args)...);
    }

    // The same into a caller's buffer of the given size (always terminated when size > 0).
    template <typename... Args>
    static void FormatTo(char* buffer, size_t size, const char* format, const Args&... args) {
        Copy(buffer, size, Format(format, args...));
    }

private:
    template <typename T>
    static constexpr Kind KindOf() {
        using U = std::decay_t<T>;
        if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, char*> || std::is_same_v<U, const char*>) {
            return Kind::Text;
        } else if constexpr (std::is_floating_point_v<U>) {
            return std::is_same_v<U, long double> ? Kind::LongDouble : Kind::Double;
        } else if constexpr (std::is_integral_v<U> || std::is_enum_v<U>) {
            return sizeof(U) <= 4 ? Kind::Int32 : Kind::Int64;
        } else {
            static_assert(std::is_pointer_v<U>, "PrintfFormat takes numbers, texts and pointers");
            return Kind::Pointer;
        }
    }

    template <typename T>
    static auto Pass(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return value.c_str();
        } else if constexpr (std::is_same_v<T, float>) {
            return static_cast<double>(value);
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else {
            return value;
        }
    }

    static std::string Print(const char* format, ...);
    static void Copy(char* buffer, size_t size, const std::string& text);
};
