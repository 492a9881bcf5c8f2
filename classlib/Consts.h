/*
 * Supplies the wording for the library's errors as plain character constants shared by every file
 * that includes them. Texts without a directive can be used as they stand, and several serve as
 * the default message of an exception class in Exceptions.h. Texts with a directive have to pass
 * through Format, and their arguments must agree in kind and order: %s takes text, %d and %x take
 * an integer. A mismatch raises EConvertError in place of the error that was meant.
 */
#pragma once
// The class library's message texts; the formatted ones take their arguments through Format.

namespace cl {

// Format does not scan inserted text again, so a rejected value that itself contains "%" appears
// unchanged between the quotes.
inline constexpr const char* SInvalidInteger = "'%s' is not a valid integer value";
inline constexpr const char* SInvalidFloat = "'%s' is not a valid floating point value";
// The formatter reports its own failures with this text, through Format again. Keep it to one
// valid %s: a directive that failed here would raise the same error from within itself without
// end.
inline constexpr const char* SInvalidFormat = "Format '%s' invalid or incompatible with argument";
inline constexpr const char* SRangeError = "Range check error";
inline constexpr const char* SIntOverflow = "Integer overflow";
inline constexpr const char* SOutOfMemory = "Out of memory";
inline constexpr const char* SOperationAborted = "Operation aborted";

// The number may be negative: index -1 gives "List index out of bounds (-1)".
inline constexpr const char* SListIndexError = "List index out of bounds (%d)";
inline constexpr const char* SListCapacityError = "List capacity out of bounds (%d)";
inline constexpr const char* SListCountError = "List count out of bounds (%d)";
inline constexpr const char* SDuplicateString = "String list does not allow duplicates";
inline constexpr const char* SSortedListError = "Operation not allowed on sorted list";

// The file name comes first, then the reason, which follows the full stop as a sentence of its
// own.
inline constexpr const char* SFCreateError = "Cannot create file \"%s\". %s";
inline constexpr const char* SFOpenError = "Cannot open file \"%s\". %s";
inline constexpr const char* SReadError = "Stream read error";
inline constexpr const char* SWriteError = "Stream write error";
inline constexpr const char* SMemoryStreamError = "Out of memory while expanding memory stream";
inline constexpr const char* SCantWriteResourceStream = "Can't write to a read-only resource stream";
inline constexpr const char* SResNotFound = "Resource %s not found";

inline constexpr const char* SDuplicateName = "A component named %s already exists";
inline constexpr const char* SInvalidName = "'%s' is not a valid component name";
inline constexpr const char* SAssignError = "Cannot assign a %s to a %s";
inline constexpr const char* SInvalidPropertyElement = "Invalid property element: %s";
inline constexpr const char* SInvalidPropertyValue = "Invalid property value";
// TReader::ReadProperties raises this as an EReadError, replacing that class's default text.
inline constexpr const char* SUnknownProperty = "Property %s does not exist";

inline constexpr const char* SOSError = "System Error.  Code: %d.";
inline constexpr const char* SUnkOSError = "A call to an OS function failed";

// Precision 8 keeps leading zeros, and a negative 32-bit code prints as its bit pattern:
// -2147467259 becomes "80004005".
inline constexpr const char* SOleError = "OLE error %.8x";

inline constexpr const char* SRegSetDataFailed = "Failed to set data for '%s'";
inline constexpr const char* SRegGetDataFailed = "Failed to get data for '%s'";
inline constexpr const char* SInvalidRegType = "Invalid data type for '%s'";
inline constexpr const char* SRegCreateFailed = "Failed to create key %s";

inline constexpr const char* SNoCanvasHandle = "Canvas does not allow drawing";
inline constexpr const char* SInvalidBitmap = "Bitmap image is not valid";
inline constexpr const char* SInvalidIcon = "Icon image is not valid";
inline constexpr const char* SInvalidPixelFormat = "Invalid pixel format";
inline constexpr const char* SScanLine = "Scan line index out of range";
// The dot is already in the text, so pass "bmp"; the result of ExtractFileExt, ".bmp", would show
// two dots.
inline constexpr const char* SUnknownExtension = "Unknown picture file extension (.%s)";
inline constexpr const char* SChangeIconSize = "Cannot change the size of an icon";
// Default text of EOutOfResources, which derives from EOutOfMemory, so handlers for the latter
// catch it too.
inline constexpr const char* SOutOfResources = "Out of system resources";
inline constexpr const char* SInvalidJPEG = "JPEG image is not valid (%s)";
inline constexpr const char* SInvalidImageList = "Invalid image list";
inline constexpr const char* SInvalidImageSize = "Invalid image size";
inline constexpr const char* SImageIndexError = "Invalid ImageList Index";

inline constexpr const char* SFixedColTooBig = "Fixed column count must be less than column count";
inline constexpr const char* SFixedRowTooBig = "Fixed row count must be less than row count";
inline constexpr const char* SIndexOutOfRange = "Grid index out of range";
inline constexpr const char* SNoMDIForm = "Cannot create form. No MDI forms are currently active";

}  // namespace cl
