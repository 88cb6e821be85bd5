#include "ClientWriterProperty.h"

ClientWriterProperty::ClientWriterProperty() = default;

ClientWriterProperty::~ClientWriterProperty() = default;
