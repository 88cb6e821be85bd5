/*
 * Defines the defaulted constructor and virtual destructor; destruction leaves the pointed-to
 * widgets and actions alone.
 */
#include "widgets/ClientWriterProperty.h"

ClientWriterProperty::ClientWriterProperty() = default;

ClientWriterProperty::~ClientWriterProperty() = default;
