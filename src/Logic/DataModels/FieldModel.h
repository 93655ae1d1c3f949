// An instance variable of a class; the class alone tells the kind of element.
#pragma once

#include "Logic/DataModels/AnnotatedElementModel.h"

class FieldModel : public AnnotatedElementModel {};
