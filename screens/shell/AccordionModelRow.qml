import Velmor

ChoiceRow {}
