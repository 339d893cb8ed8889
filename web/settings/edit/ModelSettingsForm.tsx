// The rows that edit one model-settings record; each change goes out as a function that sets one field.
import type { ChangeEvent } from "react";
import { Locale } from "../../shared/locales/locale";
import { ListItem } from "../../shared/ui/list";
import { Select } from "../../shared/ui/Select";
import { modelSettingsValidator, type AIModelSettings } from "../../engine/records";
import { useConfigStore } from "../../engine/stores/config-store";
import { InputRange } from "./InputRange";
import { NumberField } from "./NumberField";

export type ModelSettingsChange = (settings: AIModelSettings) => void;

export interface ModelSettingsFormProps {
  AIModelSettings: AIModelSettings;
  updateConfig: (change: ModelSettingsChange) => void;
}

// An emptied number field gives NaN, which the validator turns into the field's default.
function numberOf(e: ChangeEvent<HTMLInputElement>): number {
  return e.currentTarget.valueAsNumber;
}

function oneDecimal(value: number | undefined): string | undefined {
  return typeof value === "number" ? value.toFixed(1) : undefined;
}

export function ModelSettingsForm({ AIModelSettings: settings, updateConfig }: ModelSettingsFormProps) {
  // Both members feed the model list, so a change of either redraws the select.
  useConfigStore((s) => s.models);
  useConfigStore((s) => s.customModels);
  const models = useConfigStore.getState().allModels();
  // The select shows the stored model: unset as an empty choice, one no longer offered as a
  // choice of its own that cannot be picked again. A browser select would show its first option.
  const stored = settings.model;
  const v = modelSettingsValidator;
  // The value is read from the event at once; the change only carries it.
  const set = <K extends keyof AIModelSettings>(key: K, value: AIModelSettings[K]) =>
    updateConfig((s) => {
      s[key] = value;
    });

  return (
    <>
      <ListItem title={Locale.Settings.Model}>
        <Select value={stored ?? ""} onChange={(e) => set("model", v.model(e.currentTarget.value))}>
          {stored === undefined && models.length > 0 && <option value="" disabled hidden />}
          {stored !== undefined && !models.some((m) => m.name === stored) && (
            <option value={stored} disabled>
              {stored}
            </option>
          )}
          {models.map((m) => (
            <option value={m.name} key={m.name} disabled={!m.available}>
              {m.name}
            </option>
          ))}
        </Select>
      </ListItem>
      <ListItem title={Locale.Settings.Temperature.Title} subTitle={Locale.Settings.Temperature.SubTitle}>
        <InputRange
          value={oneDecimal(settings.temperature)}
          min="0"
          max="1"
          step="0.1"
          onChange={(e) => set("temperature", v.temperature(numberOf(e)))}
        />
      </ListItem>
      <ListItem title={Locale.Settings.TopP.Title} subTitle={Locale.Settings.TopP.SubTitle}>
        <InputRange
          value={(settings.top_p ?? 1).toFixed(1)}
          min="0"
          max="1"
          step="0.1"
          onChange={(e) => set("top_p", v.top_p(numberOf(e)))}
        />
      </ListItem>
      <ListItem title={Locale.Settings.MaxTokens.Title} subTitle={Locale.Settings.MaxTokens.SubTitle}>
        <NumberField
          min={100}
          max={100000}
          value={settings.max_tokens}
          onValue={(n) => set("max_tokens", v.max_tokens(n))}
        />
      </ListItem>
      <ListItem title={Locale.Settings.PresencePenalty.Title} subTitle={Locale.Settings.PresencePenalty.SubTitle}>
        <InputRange
          value={oneDecimal(settings.presence_penalty)}
          min="-2"
          max="2"
          step="0.1"
          onChange={(e) => set("presence_penalty", v.presence_penalty(numberOf(e)))}
        />
      </ListItem>
      <ListItem title={Locale.Settings.FrequencyPenalty.Title} subTitle={Locale.Settings.FrequencyPenalty.SubTitle}>
        <InputRange
          value={oneDecimal(settings.frequency_penalty)}
          min="-2"
          max="2"
          step="0.1"
          onChange={(e) => set("frequency_penalty", v.frequency_penalty(numberOf(e)))}
        />
      </ListItem>
      <ListItem title={Locale.Settings.HistoryCount.Title} subTitle={Locale.Settings.HistoryCount.SubTitle}>
        <InputRange
          title={String(settings.historyMessageCount ?? "")}
          value={settings.historyMessageCount}
          min="0"
          max="64"
          step="1"
          onChange={(e) => set("historyMessageCount", numberOf(e))}
        />
      </ListItem>
      <ListItem title={Locale.Settings.CompressThreshold.Title} subTitle={Locale.Settings.CompressThreshold.SubTitle}>
        <NumberField
          min={500}
          max={4000}
          value={settings.compressMessageLengthThreshold}
          onValue={(n) => set("compressMessageLengthThreshold", v.compressMessageLengthThreshold(n))}
        />
      </ListItem>
      <ListItem title={Locale.Memory.Title} subTitle={Locale.Memory.Send}>
        <input
          type="checkbox"
          checked={settings.sendMemory === true}
          onChange={(e) => set("sendMemory", e.currentTarget.checked)}
        />
      </ListItem>
    </>
  );
}
