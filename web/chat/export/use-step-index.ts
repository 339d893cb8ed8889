import { useState } from "react";

export interface ExportStep {
  name: string;
  value: string;
}

export function useStepIndex(steps: readonly ExportStep[]) {
  const [currentStepIndex, setCurrentStepIndex] = useState(0);
  const wrap = (i: number) => (i + steps.length) % steps.length;
  return {
    currentStepIndex,
    setCurrentStepIndex,
    nextStep: () => setCurrentStepIndex((i) => wrap(i + 1)),
    prevStep: () => setCurrentStepIndex((i) => wrap(i - 1)),
    currentStep: steps[currentStepIndex],
  };
}
