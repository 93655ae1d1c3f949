//
//  KDOrder.h
//  DemoApp
//

#import <Foundation/Foundation.h>
#import <KELP/KELPCore.h>
#import "KDSerializable.h"

@class KDPerson;

// The values count up from 0: draft is 0, paid 1 and shipped 2, the same order as the strings in
// the annotation of state.
typedef NS_ENUM(NSInteger, KDOrderState) {
    KDOrderStateDraft,
    KDOrderStatePaid,
    KDOrderStateShipped,
};

@interface KDOrder : NSObject <KDSerializable>

KL_ATTRIBUTE(JSONKeyAttribute, key = @"customer")
@property (nonatomic, strong) KDPerson *customer;

// Objective-C zeroes the storage of a new object, so a fresh order starts at 0, which is
// KDOrderStateDraft and agrees with defaultValue.
KL_ATTRIBUTE(EnumValuesAttribute, values = @[@"draft", @"paid", @"shipped"], defaultValue = @(KDOrderStateDraft))
@property (nonatomic, assign) KDOrderState state;

// The length works out as 1000 * (1 + 1) = 2000, so the range starts at 0 and its last value is
// 1999.
KL_ATTRIBUTE(ValidationRangeAttribute, range = NSMakeRange(0, (NSUInteger)(1000 * (1 + 1))))
@property (nonatomic, strong) NSArray<NSString *> *itemCodes;

KL_ATTRIBUTE(ObserverAttribute, keyPaths = @[@"state", @"customer.name"], handler = ^(KDOrder *order, NSString *keyPath) { NSLog(@"%@ changed: %@", keyPath, order); })
- (void)orderDidChange:(NSString *)keyPath;

- (BOOL)payWithAmount:(double)amount currency:(NSString *)currency completion:(void (^)(BOOL success, NSError *error))completion;

@end
