//
//  KDAddress.m
//  DemoApp
//

#import "KDAddress.h"

@implementation KDAddress

- (NSString *)description {
    return [NSString stringWithFormat:@"%@, %@ %@ (%@)", self.street, self.postalCode, self.city, self.kind];
}

@end
