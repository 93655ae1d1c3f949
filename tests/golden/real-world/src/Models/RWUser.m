#import "RWUser.h"

// The protocol is adopted in the class extension, as modern code does it.
@interface RWUser () <RWPersisting>

KL_ATTRIBUTE(RWJSONKey, key = @"uid")
@property (nonatomic, copy, readwrite) NSString *identifier;

@end

@implementation RWUser

- initWithName:(NSString *)name {
    self = [super init];
    return self;
}

- (BOOL)saveWithOptions:(RWPersistingOptions)options {
    return options != RWPersistingOptionsNone;
}

@end
