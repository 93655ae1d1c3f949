// A property of a class or protocol; the class alone tells the kind of element.
#pragma once

#include "Logic/DataModels/AnnotatedElementModel.h"

class PropertyModel : public AnnotatedElementModel {};
