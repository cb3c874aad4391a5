// The LCD as the X server shows it on the panel, read back from the screen.
#include <GL/gl.h>

#include <QOpenGLContext>
#include <QPushButton>
#include <QTest>
#include <cstring>

#include "graphics/lcd.h"
#include "gui_support.h"
#include "host/panel_widgets.h"
#include "host/simulation.h"
#include "instrument/state.h"

namespace {

uint8_t Picture[LcdWidth * LcdHeight];
// Drawn as a screen draws, through the drawing routines.
void PictureScreen() {
    for (int y = 0; y < LcdHeight; ++y)
        for (int x = 0; x < LcdWidth; ++x) PutPixel(int16_t(x), int16_t(y), Picture[y * LcdWidth + x]);
}
void BlankScreen() {}

class LcdPicture : public WindowTest {
  protected:
    // Shows Picture through the running loop and reads the panel back after a few passes.
    QImage Present() {
        QImage shown;
        RunSimulation([&](int pass) {
            if (pass == 1) ScreenHandler = PictureScreen;
            if (pass == 4) {
                shown = GrabPanel();
                ClickControl(Form->Button2);
            }
        });
        return shown;
    }
    void SetUp() override {
        WindowTest::SetUp();
        std::memset(Picture, 0, sizeof Picture);
        // The renderer the test run asked for is the one drawing.
        ASSERT_TRUE(Form->RenderingContext && Form->RenderingContext->makeCurrent(Form->LcdWindow));
        const QByteArray renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const QByteArray wanted = qgetenv("GALLIUM_DRIVER");
        if (!wanted.isEmpty()) EXPECT_TRUE(renderer.contains(wanted)) << renderer.constData();
    }
};

int LitPixels(const QImage& picture) {
    int lit = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) lit += (picture.pixel(x, y) & 0xffffff) != 0;
    return lit;
}

TEST_F(LcdPicture, CornerPixelsLandOnePanelRowLower) {
    Picture[0] = ColWhite;
    Picture[127 * LcdWidth + 159] = ColWhite;
    const QImage panel = Present();
    ASSERT_EQ(panel.size(), QSize(163, 129));
    EXPECT_EQ(panel.pixel(0, 1), Rgb(255, 255, 255));
    EXPECT_EQ(panel.pixel(159, 128), Rgb(255, 255, 255));  // the panel's bottom row
    EXPECT_EQ(LitPixels(panel), 2);
}

// The panel as it must look for Picture: LCD pixel (x, y) on panel column x, row y + 1,
// in its palette colour; the top row, the three right-most columns and indices
// without a palette entry black.
QImage ExpectedPanel() {
    QImage panel(163, 129, QImage::Format_RGB32);
    panel.fill(Qt::black);
    for (int y = 0; y < LcdHeight; ++y)
        for (int x = 0; x < LcdWidth; ++x) {
            const uint8_t index = Picture[y * LcdWidth + x];
            const LcdColour c = index < LcdPaletteSize ? LcdPalette[index] : LcdColour{0, 0, 0};
            panel.setPixel(x, y + 1, Rgb(c.r, c.g, c.b));
        }
    return panel;
}

TEST_F(LcdPicture, EveryPanelPixelShowsWhatTheBufferHolds) {
    const struct {
        const char* name;
        uint8_t (*index)(int x, int y);
    } pictures[] = {
        // All palette entries, every pixel differing from its neighbours.
        {"all colours", [](int x, int y) { return uint8_t((x * 7 + y * 13) % LcdPaletteSize); }},
        {"fully lit", [](int, int) { return uint8_t(ColWhite); }},
        {"indices 246..255", [](int x, int y) { return uint8_t(LcdPaletteSize + (x + 3 * y) % 10); }},
        {"colours and indices 246..255", [](int x, int y) { return uint8_t((x * 11 + y * 5) % 256); }},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        for (int y = 0; y < LcdHeight; ++y)
            for (int x = 0; x < LcdWidth; ++x) Picture[y * LcdWidth + x] = p.index(x, y);
        const QImage panel = Present();
        const QImage expected = ExpectedPanel();
        ASSERT_EQ(panel.size(), expected.size());
        int wrong = 0;
        for (int y = 0; y < panel.height(); ++y)
            for (int x = 0; x < panel.width(); ++x)
                if ((panel.pixel(x, y) & 0xffffff) != (expected.pixel(x, y) & 0xffffff) && ++wrong <= 5)
                    ADD_FAILURE() << "panel pixel " << x << "," << y << " shows " << std::hex << panel.pixel(x, y)
                                  << ", wanted " << expected.pixel(x, y);
        EXPECT_EQ(wrong, 0);
    }
}

TEST_F(LcdPicture, NamedColoursShowTheirValues) {
    Picture[10 * LcdWidth + 20] = ColGrey;
    Picture[10 * LcdWidth + 21] = ColYellow;
    Picture[10 * LcdWidth + 22] = 250;  // beyond the palette: shown black
    const QImage panel = Present();
    EXPECT_EQ(panel.pixel(20, 11), Rgb(112, 112, 112));
    EXPECT_EQ(panel.pixel(21, 11), Rgb(255, 255, 0));
    EXPECT_EQ(panel.pixel(22, 11), Rgb(0, 0, 0));
}

TEST_F(LcdPicture, EachPassReplacesThePicture) {
    std::memset(Picture, ColRed, sizeof Picture);
    QImage full, blank;
    RunSimulation([&](int pass) {
        if (pass == 1) ScreenHandler = PictureScreen;
        if (pass == 4) {
            full = GrabPanel();
            ScreenHandler = BlankScreen;
        }
        if (pass == 7) {
            blank = GrabPanel();
            ClickControl(Form->Button2);
        }
    });
    EXPECT_EQ(LitPixels(full), LcdWidth * LcdHeight);
    EXPECT_EQ(LitPixels(blank), 0);
}

class ContextFailure : public WindowTest {
  protected:
    void SetUp() override {
        if (qgetenv("QT_XCB_GL_INTEGRATION") != "none") GTEST_SKIP() << "needs QT_XCB_GL_INTEGRATION=none";
        Answerer = std::make_unique<MessageBoxAnswerer>();
        WindowTest::SetUp();
    }
    std::unique_ptr<MessageBoxAnswerer> Answerer;
};

TEST_F(ContextFailure, ShowsItsMessageAndTheSimulatorStillRuns) {
    EXPECT_EQ(Answerer->Texts, QStringList{"Creating Rendering Context failed."});
    EXPECT_TRUE(Form->isVisible());
    std::memset(Picture, ColWhite, sizeof Picture);
    QImage panel;
    RunSimulation([&](int pass) {
        if (pass == 1) ScreenHandler = PictureScreen;
        if (pass == 4) {
            panel = GrabPanel();
            ClickControl(Form->Button2);
        }
    });
    EXPECT_EQ(Passes, 4);
    EXPECT_EQ(Form->Shape1->BrushColor(), QColor(128, 0, 0));  // the loop drove the lamp
    EXPECT_EQ(panel.size(), QSize(163, 129));
    EXPECT_EQ(LitPixels(panel), 0);
}

}  // namespace
