//
//  KDProfileViewController.m
//  DemoApp
//

#import "KDProfileViewController.h"
#import "KDPerson.h"

@interface KDProfileViewController ()

KL_ATTRIBUTE(StateRestorationAttribute, key = @"profile.scroll")
@property (nonatomic, assign) CGFloat scrollOffset;

@end

@implementation KDProfileViewController

- (void)viewDidLoad {
    [super viewDidLoad];
    _nameLabel.text = self.person.name;
    _ageLabel.text = [NSString stringWithFormat:@"%ld", (long)self.person.age];
}

- (void)editTapped:(id)sender {
    NSLog(@"edit %@", self.person);
}

@end
