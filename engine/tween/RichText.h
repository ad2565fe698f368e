#pragma once
// Captions as the player sees them: UTF-8 code points, with rich-text tags such as
// <color=#ff0000> ... </color> or <b> that style the text but are not characters of it.
// The text tween types captions through these.

#include <string>
#include <string_view>

namespace engine::tween {

/// Visible characters of a caption: code points outside tags. Malformed UTF-8 counts a
/// byte a character rather than failing.
int VisibleLength(std::string_view text);

/// The caption n visible characters into typing `full` over `previous`: the first n
/// characters of full, then what previous holds beyond its first n characters. Tags are
/// copied whole: an opening tag goes with the character after it, a closing tag with the
/// one before it, so a typed coloured word ends in its </color>. At n = VisibleLength(full)
/// all of full is there.
std::string TypeOver(std::string_view previous, std::string_view full, int n);

}  // namespace engine::tween
