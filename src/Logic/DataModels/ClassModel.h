// A class: its interface, implementation, class extension or category.
#pragma once

#include <memory>
#include <vector>

#include "Logic/DataModels/ProtocolModel.h"

class FieldModel;

class ClassModel : public ProtocolModel {
public:
    // The category name without parentheses; absent for a class head, a class
    // extension or an implementation without category.
    OptionalText categoryName;
    std::vector<std::shared_ptr<FieldModel>> fieldsList;
    // The file that holds the class's primary declaration: the first
    // "@interface" head read without category or extension parentheses,
    // as the run names the file; absent until such a head is read.
    OptionalText interfaceFilePath;
};
