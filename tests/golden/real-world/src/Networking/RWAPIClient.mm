// Implemented in Objective-C++, where the generator does not read: the
// generated file must import the header itself.
#import "RWAPIClient.h"
