//
//  KDSerializable.h
//  DemoApp
//
//  Objects that can be written to and read from a JSON dictionary.
//

#import <Foundation/Foundation.h>
#import <KELP/KELPCore.h>

KL_ATTRIBUTE(SerializableAttribute, version = 2, format = @"json")
@protocol KDSerializable <NSObject>

KL_ATTRIBUTE(JSONKeyAttribute, key = @"id")
@property (nonatomic, readonly) NSString *identifier;

KL_ATTRIBUTE(SerializerAttribute, options = @{@"pretty": @YES, @"sorted": @NO})
- (NSDictionary *)dictionaryRepresentation;

- (instancetype)initWithDictionary:(NSDictionary *)dictionary error:(NSError **)error;

@end
