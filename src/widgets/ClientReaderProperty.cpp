#include "ClientReaderProperty.h"

ClientReaderProperty::ClientReaderProperty() = default;

ClientReaderProperty::~ClientReaderProperty() = default;
