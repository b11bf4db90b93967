% The style sheet. Everything is set at one staff size and scaled afterwards. Four colours stand
% for the app's own: black for ink, white for paper, red for the accent and grey for pencil.

#(ly:set-option 'point-and-click #f)

\paper {
  #(define fonts (set-global-fonts #:roman "Inter" #:sans "Inter" #:typewriter "Roboto Slab"))
  paper-width = 1000\pt
  paper-height = 4000\pt
  left-margin = 50\pt
  top-margin = 50\pt
  indent = 0
  ragged-right = ##f
  ragged-bottom = ##t
  page-breaking = #ly:minimal-breaking
  print-page-number = ##f
  oddFooterMarkup = ##f
  % The compiler tells the systems apart by this gap, and stacks them itself.
  system-system-spacing.padding = 24
}

#(define digit-axis 0.65)
#(define stem-foot (- (+ top-string 2.8)))

% A fret number, on a patch of paper that breaks its line. Long numbers are set narrower.
#(define (fret-stencil head)
   (let* ((text (note-property head 'text ""))
          (long? (and (string? text) (> (string-length text) 1)))
          (digits (grob-interpret-markup head (markup #:scale (cons (if long? 0.86 1) 1) #:bold text)))
          (height (* 0.8 (magstep (ly:grob-property head 'font-size))))
          (number (ly:stencil-translate-axis (ly:stencil-aligned-to digits X CENTER) (- height) Y))
          (across (ly:stencil-extent number X)))
     (if (interval-sane? across)
         (ly:make-stencil
          (ly:stencil-expr
           (ly:stencil-add
            (stencil-with-color (make-filled-box-stencil (interval-widen across 0.12) '(-0.6 . 0.6))
                                white)
            number))
          across (cons (- height) height))
         (ly:make-stencil "" '(-0.1 . 0.1) '(-0.1 . 0.1)))))

% The number of a note that is not picked again.
#(define-markup-command (tied layout props number) (string?)
   (let ((bracket (lambda (text) (markup #:raise 0.2 #:fontsize -2 #:medium text))))
     (interpret-markup layout props
                       (markup #:scale '(0.86 . 1) #:concat ((bracket "(") number (bracket ")"))))))

#(define (stem-heads stem) (ly:grob-array->list (ly:grob-object stem 'note-heads)))

% In half gaps between strings, as LilyPond counts them.
#(define (stem-start stem) (- (apply min (map ly:grob-staff-position (stem-heads stem))) 1.15))

#(define (oval stem)
   (let* ((heads (stem-heads stem))
          (heights (map (lambda (head) (* (ly:grob-staff-position head) string-gap 1/2)) heads))
          (x (+ 0.45 (apply max (map (lambda (head) (cdr (ly:grob-property head 'X-extent))) heads))))
          (top (apply max heights)) (bottom (apply min heights)))
     (define (cap x y lift) `(curveto ,x ,(+ y lift) ,(- x) ,(+ y lift) ,(- x) ,y))
     (apply stroke `(moveto ,x ,top ,@(cap x top 1.35) lineto ,(- x) ,bottom
                     ,@(cap (- x) bottom -1.35) lineto ,x ,(- top 0.01)))))

% The rhythm of tablature: a stem, a ring around half and whole notes, and one dot for a chord.
#(define (rhythm-stencil stem)
   (if (null? (ly:grob-object stem 'note-heads))
       empty-stencil
       (let* ((duration (note-property (car (stem-heads stem)) 'duration #f))
              (log (ly:duration-log duration))
              (start (- (* (stem-start stem) string-gap 1/2) (if (< log 2) 0.15 0)))
              (dot (ly:font-get-glyph (ly:grob-default-font stem) "dots.dot"))
              (flag? (ly:grob? (ly:grob-object stem 'flag)))
              (dot-place (cons (if flag? 1.4 0.45) (+ stem-foot 1.55))))
         (ly:stencil-add
          (if (> log 0)
              (make-filled-box-stencil '(-0.06 . 0.06) (cons stem-foot start))
              empty-stencil)
          (if (< log 2) (oval stem) empty-stencil)
          (if (> (ly:duration-dot-count duration) 0)
              (ly:stencil-translate dot dot-place)
              empty-stencil)))))

#(define (tab-clef grob)
   (ly:stencil-aligned-to
    (grob-interpret-markup grob #{ \markup \with-color #grey \bold \fontsize #-1
                                     \override #'(baseline-skip . 2.1) \center-column { T A B } #})
    Y CENTER))

tablature = \with {
  \remove Accidental_engraver
  \remove Key_engraver
  \remove Time_signature_engraver
  \remove Ledger_line_engraver
  clefGlyph = "clefs.tab"
  clefPosition = 0
  middleCPosition = 0
  middleCClefPosition = 0
  \override Clef.stencil = #tab-clef
  \override StaffSymbol.line-count = 6
  \override StaffSymbol.staff-space = #string-gap
  \override StaffSymbol.color = #grey
  \override StaffSymbol.thickness = 0.9
  \override StaffSymbol.layer = -1
  \override NoteHead.stencil = #fret-stencil
  \override NoteHead.font-size = -1.7
  \override NoteHead.font-encoding = #'latin1
  \override NoteHead.X-offset = #digit-axis
  \override NoteHead.stem-attachment = #'(0 . 0)
  \override NoteHead.extra-spacing-width = #'(-0.25 . 0.25)
  \override NoteHead.extra-spacing-height = #'(-8 . 8)
  \override NoteHead.layer = 2
  \override Stem.direction = #DOWN
  \override Stem.X-offset = #digit-axis
  \override TextScript.self-alignment-X = #CENTER
  \override TextScript.parent-alignment-X = #CENTER
  \override TextScript.staff-padding = 1
  \override TextScript.outside-staff-padding = 0.3
  \override TextScript.outside-staff-horizontal-padding = 0
  \override TextSpanner.font-shape = #'upright
  \override TextSpanner.font-size = -3.5
  \override TextSpanner.dash-period = 1
  \override TextSpanner.dash-fraction = 0.4
  \override TextSpanner.to-barline = ##t
  \override TextSpanner.bound-details.right.padding = 1
  \override TextSpanner.bound-details.left.stencil-align-dir-y = #-0.4
  \override TextSpanner.bound-details.left-broken.attach-dir = #RIGHT
  \override TrillSpanner.bound-details.left.text = ##f
  \override TrillSpanner.bound-details.left.attach-dir = #LEFT
  \override TrillSpanner.bound-details.right.padding = 0.6
  \override TrillSpanner.to-barline = ##t
  \override TrillSpanner.staff-padding = 0.7
  \override TrillSpanner.padding = 0.3
  \override TrillSpanner.minimum-length = 2.6
  \override TrillSpanner.springs-and-rods = #ly:spanner::set-spacing-rods
}

% Under a staff, which shows the rhythm.
bareTablature = \with {
  \tablature
  autoBeaming = ##f
  \omit Stem \omit Flag \omit Dots \omit Rest \omit TupletNumber \omit TupletBracket
  \override Stem.Y-extent = ##f
}

% On its own. Every stem ends on one level, so that the rhythm reads as a row.
rhythmTablature = \with {
  \tablature
  \omit Clef
  \override Stem.stencil = #rhythm-stencil
  \override Stem.thickness = 1.2
  \override Stem.stem-begin-position =
    #(lambda (stem) (if (null? (ly:grob-object stem 'note-heads)) 0 (stem-start stem)))
  \override Stem.length =
    #(lambda (stem) (- (ly:grob-property stem 'stem-begin-position) (/ stem-foot string-gap 1/2)))
  \override Beam.positions = #(let ((foot (/ (+ stem-foot 0.2) string-gap))) (cons foot foot))
  \override Beam.beam-thickness = 0.32
  \override Beam.length-fraction = 0.62
  \override Flag.font-size = -3
  \override Dots.stencil =
    #(lambda (dots) (and (grob::has-interface (ly:grob-parent dots Y) 'rest-interface)
                         (ly:dots::print dots)))
  \override TupletBracket.direction = #DOWN
  \override TupletBracket.padding = 0.7
  \override Script.direction = #UP
  \override Script.staff-padding = 0.5
  \override Script.quantize-position = ##f
  \override Script.outside-staff-priority = 10
  \override Script.outside-staff-padding = 0.3
  \override NoteHead.extra-spacing-width =
    #(lambda (head) (symmetric-interval (if (< (ly:grob-property head 'duration-log) 2) 0.9 0.25)))
}

tablatureAlone = \with {
  \omit BarNumber
  \override SystemStartBar.collapse-height = 1
}

graceFrets = {
  \once \override NoteHead.font-size = -4.5
  \once \omit Stem
  \once \omit Flag
}
graceNotes = \once \override Flag.stroke-style = "grace"
bentFrom = { \once \omit Stem \once \omit Flag }

\layout {
  \context {
    \Score
    \override NonMusicalPaperColumn.line-break-permission = ##f
    \override SpacingSpanner.base-shortest-duration = #(ly:make-moment 1/8)
    \override SpacingSpanner.common-shortest-duration = #(ly:make-moment 1/8)
    \override SpacingSpanner.shortest-duration-space = 1.8
    \override SpacingSpanner.spacing-increment = 1
    \override GraceSpacing.spacing-increment = 0.4
    \override BarNumber.color = #grey
    \override BarNumber.self-alignment-X = #LEFT
    \override BarNumber.font-size = -3
    \override BarLine.hair-thickness = 1.5
    \override BendAfter.vertical-skylines = #grob::unpure-vertical-skylines-from-stencil
    \override TimeSignature.style = #'numbered
    \override TupletNumber.font-size = -3.5
    \override TupletBracket.bracket-visibility = #'if-no-beam
    \override Slur.thickness = 2
    \override PhrasingSlur.thickness = 1.8
    \override Tie.thickness = 2
    \override Tie.minimum-length = 2.8
  }
  \context {
    \Staff
    extraNatural = ##f
    \override VerticalAxisGroup.default-staff-staff-spacing = #'((basic-distance . 9) (padding . 0.8))
  }
  \context { \Voice \consists #Sign_engraver }
  \context {
    \ChordNames
    \override ChordName.font-size = 0
    \override ChordName.word-space = 0.6
    \override ChordName.extra-spacing-width = #'(-0.4 . 0.4)
    % Chord symbols keep clear of each other, but must not push the notes apart.
    \override ChordName.extra-spacing-height = #'(30 . 30)
    \override VerticalAxisGroup.nonstaff-relatedstaff-spacing.padding = 0.7
  }
}
