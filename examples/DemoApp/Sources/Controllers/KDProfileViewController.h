//
//  KDProfileViewController.h
//  DemoApp
//

#import <UIKit/UIKit.h>
#import <KELP/KELPCore.h>

// The forward declaration is enough for a pointer property; code that sends messages to person has
// to import KDPerson.h itself.
@class KDPerson;

@interface KDProfileViewController : UIViewController {
    KL_ATTRIBUTE(OutletAttribute, required = YES)
    IBOutlet UILabel *_nameLabel;
    IBOutlet UILabel *_ageLabel;
}

KL_ATTRIBUTE(InjectAttribute, provider = @"KDPersonStore", selector = @selector(currentPerson))
@property (nonatomic, strong) KDPerson *person;

KL_ATTRIBUTE(ActionAttribute, title = @"Edit", shortcut = @"e")
- (void)editTapped:(id)sender;

@end
