//
//  KDAddress.h
//  DemoApp
//

#import <Foundation/Foundation.h>
#import <KELP/KELPCore.h>

@interface KDAddress : NSObject

KL_ATTRIBUTE(JSONKeyAttribute, key = @"street_line, first")
@property (nonatomic, copy) NSString *street;

// Commas inside the nested parentheses and the string literals separate no macro arguments, so the
// range annotation has three: its name, the range and the message.
KL_ATTRIBUTE(JSONKeyAttribute, key = @"zip")
KL_ATTRIBUTE(ValidationRangeAttribute, range = NSMakeRange(4, MAX(1, 6)), message = @"A postal code has 4 to 10 characters (letters, digits)")
@property (nonatomic, copy) NSString *postalCode;

// Square brackets, unlike parentheses, do not shield commas from the preprocessor, which splits
// this list at each one.
KL_ATTRIBUTE(EnumValuesAttribute, values = @[@"home", @"work", @"other"])
@property (nonatomic, copy) NSString *kind;

@property (nonatomic, copy) NSString *city;

@end
