% The style sheet. Everything is set at one staff size and scaled afterwards. Four colours stand
% for the app's own: black for ink, white for paper, red for the accent and grey for pencil.

#(ly:set-option 'point-and-click #f)

\paper {
  #(define fonts (set-global-fonts #:roman "Inter" #:sans "Inter" #:typewriter "Roboto Slab"))
  paper-width = 1000\pt
  paper-height = 7000\pt
  left-margin = 50\pt
  top-margin = 50\pt
  indent = 0
  ragged-right = ##f
  ragged-bottom = ##t
  page-breaking = #ly:minimal-breaking
  print-page-number = ##f
  oddFooterMarkup = ##f
  % The compiler tells the systems apart by this gap, and stacks them itself.
  system-system-spacing.padding = 40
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
    \override TupletNumber.outside-staff-priority = 1
    \override TupletNumber.outside-staff-padding = 0.2
    \override TupletNumber.vertical-skylines = #(keeping-clear 0.9)
    \override TupletBracket.bracket-visibility = #'if-no-beam
    \override Slur.thickness = 2
    \override Slur.details.accidental-collision = 1000
    \override Slur.details.region-size = 6
    \override PhrasingSlur.thickness = 1.8
    \override PhrasingSlur.details.accidental-collision = 1000
    \override Tie.thickness = 2
    \override Tie.minimum-length = 2.8
  }
  \context {
    \Staff
    extraNatural = ##f
    ottavationMarkups = #ottavation-ordinals
    \override OttavaBracket.font-size = -3
    \override OttavaBracket.font-series = #'medium
    \override OttavaBracket.staff-padding = 1
    \override OttavaBracket.outside-staff-padding = 0.3
    \override OttavaBracket.outside-staff-horizontal-padding = 0.6
    \override VerticalAxisGroup.default-staff-staff-spacing =
      #'((basic-distance . 9) (padding . 0.8))
  }
  \context { \Voice \consists #Sign_engraver }
  \context {
    \ChordNames
    \override ChordName.font-size = -0.5
    \override ChordName.word-space = 0.6
    \override ChordName.extra-spacing-width = #'(-0.4 . 1.2)
    % They stand above the signs nearby, not among them.
    \override ChordName.vertical-skylines = #(keeping-clear 4)
    % Chord symbols keep clear of each other, but must not push the notes apart.
    \override ChordName.extra-spacing-height = #'(30 . 30)
    \override VerticalAxisGroup.nonstaff-relatedstaff-spacing.padding = 0.9
  }
}
