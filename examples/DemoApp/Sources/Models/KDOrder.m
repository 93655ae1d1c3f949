//
//  KDOrder.m
//  DemoApp
//

#import "KDOrder.h"
#import "KDPerson.h"

@implementation KDOrder

@synthesize identifier = _identifier;

- (void)orderDidChange:(NSString *)keyPath {
    NSLog(@"order %@ changed at %@", self.identifier, keyPath);
}

- (BOOL)payWithAmount:(double)amount currency:(NSString *)currency completion:(void (^)(BOOL success, NSError *error))completion {
    self.state = KDOrderStatePaid;
    if (completion) {
        completion(YES, nil);
    }
    return YES;
}

- (NSDictionary *)dictionaryRepresentation {
    return @{@"state": @(self.state), @"items": self.itemCodes ?: @[]};
}

- (instancetype)initWithDictionary:(NSDictionary *)dictionary error:(NSError **)error {
    return [super init];
}

@end
