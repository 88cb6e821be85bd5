/*
 * Defines the defaulted constructor and virtual destructor of a plain data class.
 */
#include "widgets/ClientReaderProperty.h"

ClientReaderProperty::ClientReaderProperty() = default;

ClientReaderProperty::~ClientReaderProperty() = default;
