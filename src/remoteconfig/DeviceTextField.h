// Fixed text fields of the device's configuration blocks: read bounded by the field's width, written zero-filled
// and cut at a character boundary of the device codec.
#pragma once

#include <QString>

#include <cstddef>

namespace DeviceTextField {

// The field's text up to its first zero byte, never past its width, decoded with the device codec.
QString Read(const char* field, size_t width);

// The text in the device codec, cut to at most `width` bytes without splitting a character, zero-filled to the
// field's width; a text of exactly `width` bytes leaves no terminator.
// A field that already holds the text is left as it is.
void Write(char* field, size_t width, const QString& text);

// Plain 8-bit text (dotted addresses) into a field: at most `width` bytes, zero-filled; kept when unchanged.
void WriteLatin1(char* field, size_t width, const QString& text);

// The longest prefix of at most `max` bytes of the text that ends on a character boundary of the device codec.
size_t CutAtCharBoundary(const char* text, size_t length, size_t max);

}  // namespace DeviceTextField
