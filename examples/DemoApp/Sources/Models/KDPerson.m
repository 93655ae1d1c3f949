//
//  KDPerson.m
//  DemoApp
//

#import "KDPerson.h"
#import "KDAddress.h"

@interface KDPerson ()

KL_ATTRIBUTE(InternalAttribute, reason = @"set by the store, never by callers")
@property (nonatomic, strong) NSDate *createdAt;

@end

@implementation KDPerson

@synthesize identifier = _identifier;

+ (instancetype)personWithName:(NSString *)name {
    KDPerson *person = [[self alloc] init];
    person.name = name;
    return person;
}

- (void)greetPerson:(KDPerson *)other withText:(NSString *)text {
    NSLog(@"%@ says \"%@\" to %@", self.name, text, other.name);
}

- (NSDictionary *)dictionaryRepresentation {
    return @{@"full_name": self.name ?: @"", @"age": @(self.age)};
}

- (instancetype)initWithDictionary:(NSDictionary *)dictionary error:(NSError **)error {
    if ((self = [super init])) {
        _name = [dictionary[@"full_name"] copy];
    }
    return self;
}

- (id)copyWithZone:(NSZone *)zone {
    KDPerson *copy = [[[self class] allocWithZone:zone] init];
    copy.name = self.name;
    return copy;
}

@end
